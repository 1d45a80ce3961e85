qm_fuzz(fuzz_handlers 30 ${CMAKE_CURRENT_SOURCE_DIR}/FuzzHandlers.cpp)
