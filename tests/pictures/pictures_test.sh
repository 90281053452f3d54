#!/bin/sh
# Makes the README's pictures again into the build tree and compares them pixel by pixel with
# the committed ones in docs/ (the printed timetable excepted: its picture comes from pdftoppm,
# not from the program). A picture that differs is left as NAME-ACTUAL.png in this test's
# build folder and the test fails.
# Usage: pictures_test.sh SOURCE_DIR BUILD_DIR TEST_BUILD_DIR
set -e
source_dir=$1
build_dir=$2
test_dir=$3
made="$test_dir/made"
rm -rf "$made"
"$source_dir/docs/make_pictures.sh" "$build_dir" "$made"
"$test_dir/compare-pictures" "$source_dir/docs" "$made" "$test_dir" --skip timetable.png
