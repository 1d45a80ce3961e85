qm_fuzz(fuzz_shows 20 ${CMAKE_CURRENT_SOURCE_DIR}/FuzzShows.cpp)
