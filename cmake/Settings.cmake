# Shared build settings: warnings, Qt hygiene and the optional sanitizers.
add_library(qm_settings INTERFACE)
target_compile_options(qm_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor)
if(QM_WERROR)
  target_compile_options(qm_settings INTERFACE -Werror)
endif()
target_compile_definitions(qm_settings INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS
  QT_NO_FOREACH
  QT_USE_QSTRINGBUILDER)
if(QM_SANITIZE)
  target_compile_options(qm_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qm_settings INTERFACE -fsanitize=address,undefined)
endif()
if(QM_BUILD_FUZZ)
  target_compile_options(qm_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(qm_settings INTERFACE -fsanitize=address,undefined)
endif()
