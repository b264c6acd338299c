# The JDK that the system's javac belongs to (Debian's openjdk-17-jdk-headless, from scripts/setup): its JNI
# headers for the library, and javac and libjvm for the tests that start an embedded JVM. The library itself
# never links libjvm: it is handed the JavaVM by whoever created it.
if(NOT QV_JDK_HOME)
  find_program(QV_JAVAC_PROGRAM javac REQUIRED)
  file(REAL_PATH ${QV_JAVAC_PROGRAM} qv_javac_real)
  get_filename_component(qv_jdk_bin ${qv_javac_real} DIRECTORY)
  get_filename_component(qv_jdk_home ${qv_jdk_bin} DIRECTORY)
  set(QV_JDK_HOME ${qv_jdk_home} CACHE PATH "JDK of the JNI headers, javac and libjvm")
endif()
set(QV_JNI_INCLUDE_DIRS ${QV_JDK_HOME}/include ${QV_JDK_HOME}/include/linux)
set(QV_JAVAC ${QV_JDK_HOME}/bin/javac)
set(QV_LIBJVM ${QV_JDK_HOME}/lib/server/libjvm.so)
if(NOT EXISTS ${QV_JDK_HOME}/include/jni.h)
  message(FATAL_ERROR "no jni.h under ${QV_JDK_HOME}: run scripts/setup (openjdk-17-jdk-headless)")
endif()

# The project's stand-in Java classes (java/), compiled once into QV_STANDIN_CLASSES for the jvm tests and the
# host's device; depend on the target qv_java_standins.
set(QV_STANDIN_CLASSES ${CMAKE_BINARY_DIR}/standin-classes)
function(qv_add_java_standins)
  if(TARGET qv_java_standins)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/java/*.java)
  add_custom_command(OUTPUT ${QV_STANDIN_CLASSES}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QV_STANDIN_CLASSES}
    COMMAND ${QV_JAVAC} -encoding UTF-8 -Xlint:all -Werror -d ${QV_STANDIN_CLASSES} ${sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${QV_STANDIN_CLASSES}.stamp
    DEPENDS ${sources}
    COMMENT "Compiling the stand-in Java classes"
    VERBATIM)
  add_custom_target(qv_java_standins DEPENDS ${QV_STANDIN_CLASSES}.stamp)
endfunction()
