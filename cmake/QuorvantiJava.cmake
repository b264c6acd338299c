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
