qm_bench(show_bench ${CMAKE_CURRENT_LIST_DIR}/ShowBench.cpp)
