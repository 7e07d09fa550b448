# service_worker.cmake: writes the browser build's service worker from
# web/service-worker.js. Its version is a hash of every file it keeps, so
# browsers notice any change to the game and fetch the new set.
#   cmake -DDIR=BUILD_DIR "-DFILES=a;b;c" -DTEMPLATE=web/service-worker.js -P web/service_worker.cmake
set(hashes "")
set(names "")
foreach(name IN LISTS FILES)
  file(SHA256 "${DIR}/${name}" hash)
  string(APPEND hashes "${name}:${hash}\n")
  list(APPEND names "'${name}'")
endforeach()
string(SHA256 GS_WEB_VERSION "${hashes}")
string(SUBSTRING "${GS_WEB_VERSION}" 0 16 GS_WEB_VERSION)
list(JOIN names ", " GS_WEB_FILES)
configure_file("${TEMPLATE}" "${DIR}/service-worker.js" @ONLY)
