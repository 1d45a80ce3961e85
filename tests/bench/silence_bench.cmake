qm_bench(silence_bench ${CMAKE_CURRENT_LIST_DIR}/SilenceBench.cpp)
