# The site of the browser edition: build-web/site/ holds index.html, the page's scripts, the
# program (slotsmith.js and slotsmith.wasm) and its preloaded data (slotsmith.data). The
# threaded build (SLOTSMITH_WEB_THREADS, configured by make web in a build folder of its own)
# adds slotsmith-threads.js with its .wasm, .data and .worker.js to the same site.
set(SLOTSMITH_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the site is built")
set(site_dir "${SLOTSMITH_WEB_SITE_DIR}")
set(web_dir "${CMAKE_CURRENT_LIST_DIR}")

# Only the program goes to the site. slotsmith-solve, built on request for node, measures the
# search as the page runs it (bench/web_bench.sh).
set_target_properties(slotsmith-replay PROPERTIES EXCLUDE_FROM_ALL TRUE)
set_target_properties(slotsmith-solve PROPERTIES EXCLUDE_FROM_ALL TRUE SUFFIX ".js")
# The search engine (every function with Fast in its name: the list matches the readable names,
# parameters and template arguments included) never waits for the page, so ASYNCIFY leaves it as
# it is: instrumented, it ran a fifth slower. That holds while no such function is ever on the
# stack when the program sleeps: search_engine does not link the platform, and the only
# functions it calls back are its own stop tests; a slice returns before the search screen polls.
set(search_not_async "-sASYNCIFY_REMOVE=['*Fast*']")
# Emscripten's exceptions turn every call made with a destructor pending into a call through
# JavaScript (invoke_*): the search engine, which has no try or throw of its own, is compiled
# without them (about 2 % faster). An exception from below it (std::bad_alloc) still ends the
# program, as natively: nothing above the search catches one.
get_target_property(engine_options search_engine COMPILE_OPTIONS)
list(REMOVE_ITEM engine_options -fexceptions)
set_property(TARGET search_engine PROPERTY COMPILE_OPTIONS ${engine_options})
target_link_options(slotsmith-solve PRIVATE
  -sASYNCIFY ${search_not_async} -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sNODERAWFS=1 -sENVIRONMENT=node
  -sWASM_ASYNC_COMPILATION=0)

set(site_data
  "${CMAKE_SOURCE_DIR}/data/ecstatic.fst@${SLOTSMITH_INSTALL_DATA_DIR}/ecstatic.fst"
  "${CMAKE_SOURCE_DIR}/data/owhelmed.fst@${SLOTSMITH_INSTALL_DATA_DIR}/owhelmed.fst"
  "${CMAKE_SOURCE_DIR}/data/sample.json@${SLOTSMITH_INSTALL_DATA_DIR}/sample.json"
  "${SLOTSMITH_HERSHEY_DIR}/futural.jhf@${SLOTSMITH_HERSHEY_DIR}/futural.jhf"
  "${SLOTSMITH_HERSHEY_DIR}/gothgbt.jhf@${SLOTSMITH_HERSHEY_DIR}/gothgbt.jhf")
set(preload_options)
foreach(item ${site_data})
  list(APPEND preload_options "SHELL:--preload-file ${item}")
endforeach()

set_target_properties(slotsmith PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site_dir}" SUFFIX ".js")
if(SLOTSMITH_WEB_THREADS)
  # A worker for each thread the page gives the search besides the program's own, which
  # searches too. They load while the first screen shows (a thread started on a worker that has
  # not loaded yet would wait for the page, which would wait for the thread): the search takes
  # only the workers that have loaded (web_page.cpp).
  set_target_properties(slotsmith PROPERTIES OUTPUT_NAME slotsmith-threads)
  target_link_options(slotsmith PRIVATE -sENVIRONMENT=web,worker
                      -sPTHREAD_POOL_SIZE=Module.slotsmithThreads-1 -sPTHREAD_POOL_DELAY_LOAD=1
                      -sPTHREAD_POOL_SIZE_STRICT=2 -Wno-pthreads-mem-growth)
else()
  target_link_options(slotsmith PRIVATE -sENVIRONMENT=web)
endif()
target_link_options(slotsmith PRIVATE
  -sASYNCIFY
  ${search_not_async}
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  -sINVOKE_RUN=0
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,stringToUTF8,lengthBytesUTF8,UTF8ToString,addRunDependency,removeRunDependency
  -lidbfs.js
  ${preload_options})

if(SLOTSMITH_WEB_THREADS)
  return()  # the pages come with the one-thread build
endif()

# The page itself (index.html and its modules in page/), and the PDF library it prints with
# (from the npm registry, pinned in web/package-lock.json; `make web` installs it).
set(jspdf "${web_dir}/node_modules/jspdf/dist/jspdf.umd.min.js")
if(NOT EXISTS "${jspdf}")
  message(FATAL_ERROR "The page's PDF library is missing: run `npm ci` in web/ (make web does)")
endif()
file(GLOB page_modules CONFIGURE_DEPENDS RELATIVE "${web_dir}" "${web_dir}/page/*.js")
set(site_pages index.html manifest.webmanifest ${page_modules} "${jspdf}")
# The share link's compression, fflate, as a module beside the page's own.
set(fflate "${web_dir}/node_modules/fflate/esm/browser.js")
add_custom_command(OUTPUT "${site_dir}/page/fflate.js"
  COMMAND ${CMAKE_COMMAND} -E copy "${fflate}" "${site_dir}/page/fflate.js" DEPENDS "${fflate}" VERBATIM)
set(site_copies "${site_dir}/page/fflate.js")
foreach(page ${site_pages})
  if(IS_ABSOLUTE "${page}")
    get_filename_component(name "${page}" NAME)
  else()
    set(name "${page}")
  endif()
  get_filename_component(source "${page}" ABSOLUTE BASE_DIR "${web_dir}")
  add_custom_command(OUTPUT "${site_dir}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${site_dir}/${name}"
    DEPENDS "${source}" VERBATIM)
  list(APPEND site_copies "${site_dir}/${name}")
endforeach()

# The app's icons, from the committed 128 x 128 one (tools/icon draws it): its pixels enlarged
# by a whole factor, on the icon's own blue, so that the face keeps a margin.
find_program(SLOTSMITH_CONVERT convert REQUIRED)
set(icon "${CMAKE_SOURCE_DIR}/data/slotsmith.png")
foreach(size_and_scale IN ITEMS 192:100 512:300)
  string(REPLACE ":" ";" size_and_scale "${size_and_scale}")
  list(GET size_and_scale 0 size)
  list(GET size_and_scale 1 scale)
  set(sized "${site_dir}/slotsmith-${size}.png")
  add_custom_command(OUTPUT "${sized}"
    COMMAND "${SLOTSMITH_CONVERT}" "${icon}" -filter Point -resize ${scale}% -background "#0000aa"
            -gravity center -extent ${size}x${size} -strip -define png:exclude-chunks=date,time
            "${sized}"
    DEPENDS "${icon}" VERBATIM)
  list(APPEND site_copies "${sized}")
endforeach()
add_custom_target(site_pages ALL DEPENDS ${site_copies})

# Last, the service worker that keeps the site, stamped with a digest of every file in it (the
# threaded build's too, which make web builds first).
add_custom_target(site_stamp ALL
  COMMAND node "${web_dir}/stamp-site.js" "${site_dir}"
  DEPENDS "${web_dir}/stamp-site.js" "${web_dir}/service-worker.js" VERBATIM)
add_dependencies(site_stamp site_pages slotsmith)
