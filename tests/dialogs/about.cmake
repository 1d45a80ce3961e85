qm_test(about_tests ${CMAKE_CURRENT_LIST_DIR}/AboutTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ModalTest.cpp)
target_compile_definitions(about_tests PRIVATE QM_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
