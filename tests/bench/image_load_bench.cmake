qm_bench(image_load_bench ${CMAKE_CURRENT_LIST_DIR}/ImageLoadBench.cpp)
