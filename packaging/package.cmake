# The Debian package `slotsmith` of the desktop edition, made by CPack from the installation
# (packaging/make_deb.sh runs it on a build tree configured for /usr). Its dependencies on
# libraries are worked out from the binaries by dpkg-shlibdeps; the data it reads at run time
# are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slotsmith)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Slotsmith maintainers <maintainers@users.noreply.c-seed-1d173d30.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pick a weekly class timetable from the courses on offer")
set(CPACK_PACKAGE_DESCRIPTION
"Slotsmith helps a student pick a weekly class timetable. Enter the subjects
you plan to take (up to 10) and, for each, the courses on offer (up to 40)
with their weekly meeting times, or load them from a data file. Slotsmith
tries every combination of one course per subject, rejects the ones whose
classes overlap, ranks the rest by the days with classes, the total break
time and the longest break, and shows the best few, one by one. It prints
the chosen timetable as a PDF page and writes it as a calendar file.

The program runs in a 640 x 480 window of 16 colours, with keyboard and
mouse. The package also holds slotsmith-import, which turns a registrar's
catalogue (CSV) into a data file, slotsmith-solve, the same search from the
command line for scripts, and slotsmith-replay, which runs the program from
a script of keys and clicks.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SLOTSMITH_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time: the stroked fonts, and the printed page's font in all its styles.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hershey-fonts-data, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
