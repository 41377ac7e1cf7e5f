# SPDX-License-Identifier: GPL-3.0-or-later
#
# OpenFOAM v1912 as Debian packages it: libraries in /usr/lib, headers in
# the lnInclude trees that bin/install-deps builds from the source package.
#
#   zavron_openfoam(<target> <OpenFOAM library>...)
#       adds the include trees, compile flags and link options of the named
#       OpenFOAM libraries (finiteVolume, meshTools, ...) to <target>.

if(NOT ZAVRON_OF_HEADERS)
    if(DEFINED ENV{ZAVRON_OF_HEADERS})
        set(ZAVRON_OF_HEADERS "$ENV{ZAVRON_OF_HEADERS}")
    else()
        file(GLOB _ofHeaderTrees LIST_DIRECTORIES true
            "/var/cache/zavronFoam/openfoam-*")
        list(SORT _ofHeaderTrees)
        list(GET _ofHeaderTrees -1 ZAVRON_OF_HEADERS)
    endif()
endif()

if(NOT ZAVRON_OF_HEADERS OR NOT EXISTS "${ZAVRON_OF_HEADERS}/src/OpenFOAM/lnInclude")
    message(FATAL_ERROR
        "OpenFOAM headers not found; run bin/install-deps as root "
        "(or set ZAVRON_OF_HEADERS)")
endif()
set(ZAVRON_OF_HEADERS "${ZAVRON_OF_HEADERS}" CACHE PATH "OpenFOAM source tree with lnInclude directories")
message(STATUS "OpenFOAM headers: ${ZAVRON_OF_HEADERS}")

set(OPENFOAM_LIBDIR "/usr/lib" CACHE PATH "Directory of the OpenFOAM libraries")
set(OPENFOAM_PROJECT_DIR "/usr/share/openfoam" CACHE PATH "WM_PROJECT_DIR at run time")

# Include trees of each OpenFOAM library, relative to src/
set(_of_inc_OpenFOAM OpenFOAM OSspecific/POSIX)
set(_of_inc_finiteVolume finiteVolume)
set(_of_inc_meshTools meshTools)
set(_of_inc_fileFormats fileFormats)
set(_of_inc_surfMesh surfMesh)
set(_of_inc_dynamicMesh dynamicMesh)
set(_of_inc_dynamicFvMesh dynamicFvMesh)
set(_of_inc_sampling sampling)
set(_of_inc_specie thermophysicalModels/specie)
set(_of_inc_fluidThermophysicalModels thermophysicalModels/basic)
set(_of_inc_reactionThermophysicalModels thermophysicalModels/reactionThermo)
set(_of_inc_compressibleTransportModels transportModels/compressible)
set(_of_inc_thermophysicalProperties thermophysicalModels/thermophysicalProperties)
set(_of_inc_fieldFunctionObjects functionObjects/field)
set(_of_inc_genericPatchFields genericPatchFields)
set(_of_inc_fvOptions fvOptions)

set(ZAVRON_OF_DEFINITIONS
    OPENFOAM=1912 WM_DP WM_LABEL_SIZE=32 NoRepository)
set(ZAVRON_OF_OPTIONS
    -m64 -pthread -ftemplate-depth-100 -fPIC
    -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Wno-unused-parameter
    -Wno-invalid-offsetof -Wno-attributes -Wno-unknown-pragmas)

function(zavron_openfoam target)
    set(_dirs)
    set(_libs)
    foreach(_lib IN LISTS ARGN)
        if(NOT DEFINED _of_inc_${_lib})
            message(FATAL_ERROR "zavron_openfoam: unknown OpenFOAM library ${_lib}")
        endif()
        foreach(_d IN LISTS _of_inc_${_lib})
            list(APPEND _dirs "${ZAVRON_OF_HEADERS}/src/${_d}/lnInclude")
        endforeach()
        list(APPEND _libs "${OPENFOAM_LIBDIR}/lib${_lib}.so")
    endforeach()
    # OpenFOAM itself is always needed
    list(APPEND _dirs
        "${ZAVRON_OF_HEADERS}/src/OpenFOAM/lnInclude"
        "${ZAVRON_OF_HEADERS}/src/OSspecific/POSIX/lnInclude")
    list(APPEND _libs "${OPENFOAM_LIBDIR}/libOpenFOAM.so" dl m)
    list(REMOVE_DUPLICATES _dirs)
    target_include_directories(${target} SYSTEM PUBLIC ${_dirs})
    target_compile_definitions(${target} PUBLIC ${ZAVRON_OF_DEFINITIONS})
    target_compile_options(${target} PRIVATE ${ZAVRON_OF_OPTIONS})
    target_compile_options(${target} INTERFACE -m64 -pthread)
    target_link_libraries(${target} PUBLIC ${_libs})
    target_link_options(${target} PUBLIC
        "LINKER:--add-needed" "LINKER:--no-as-needed" -pthread)
endfunction()

#   zavron_include_tree(<target> <dir>)
#       makes every directory below <dir> that holds a header a public
#       include directory of <target> (what OpenFOAM's lnInclude does).
function(zavron_include_tree target dir)
    file(GLOB_RECURSE _headers CONFIGURE_DEPENDS "${dir}/*.H")
    set(_dirs)
    foreach(_h IN LISTS _headers)
        get_filename_component(_d "${_h}" DIRECTORY)
        list(APPEND _dirs "${_d}")
    endforeach()
    list(REMOVE_DUPLICATES _dirs)
    target_include_directories(${target} PUBLIC ${_dirs})
endfunction()
