qm_bench(logs_bench ${CMAKE_CURRENT_LIST_DIR}/LogsBench.cpp)
