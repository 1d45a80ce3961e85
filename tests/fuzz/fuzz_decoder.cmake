qm_fuzz(fuzz_decoder 60 ${CMAKE_CURRENT_LIST_DIR}/FuzzDecoder.cpp)
