# Run by cpack each time it has made a package (CPACK_POST_BUILD_SCRIPTS).
# When cpack is given GRUNDER_RELEASE_DIR, as the release's package steps
# give it, the package is copied into that folder, and SHA256SUMS there is
# written anew over every package of this version in it, in the format of
# sha256sum: `sha256sum -c SHA256SUMS` then checks the whole release.
if(GRUNDER_RELEASE_DIR)
    file(COPY ${CPACK_PACKAGE_FILES} DESTINATION "${GRUNDER_RELEASE_DIR}")
    file(GLOB packages RELATIVE "${GRUNDER_RELEASE_DIR}"
        "${GRUNDER_RELEASE_DIR}/${CPACK_PACKAGE_NAME}[-_]${CPACK_PACKAGE_VERSION}[-_]*")
    list(SORT packages)
    set(sums "")
    foreach(package IN LISTS packages)
        file(SHA256 "${GRUNDER_RELEASE_DIR}/${package}" sum)
        string(APPEND sums "${sum}  ${package}\n")
    endforeach()
    file(WRITE "${GRUNDER_RELEASE_DIR}/SHA256SUMS" "${sums}")
endif()
