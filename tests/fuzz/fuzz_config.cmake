qm_fuzz(fuzz_config 20 ${CMAKE_CURRENT_SOURCE_DIR}/FuzzConfig.cpp)
