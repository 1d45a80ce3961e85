qm_fuzz(loss_alarm 20 ${CMAKE_CURRENT_SOURCE_DIR}/LossAlarmFuzz.cpp)
