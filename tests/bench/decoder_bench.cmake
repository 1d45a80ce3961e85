qm_bench(decoder_bench ${CMAKE_CURRENT_LIST_DIR}/DecoderBench.cpp)
