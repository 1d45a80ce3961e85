qm_fuzz(fuzz_events 20 ${CMAKE_CURRENT_SOURCE_DIR}/FuzzEvents.cpp)
