# Runs rawinflate on a stream made by gzip (its Deflate body, without the gzip wrapper) and on
# a damaged copy of it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPEAT "rawinflate checks the streaming decoder, 32 KiB at a time.\n" 3000 text)
file(WRITE ${WORK}/plain.txt "${text}")
execute_process(COMMAND gzip -9 -n -c ${WORK}/plain.txt OUTPUT_FILE ${WORK}/plain.gz
                RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
  message(FATAL_ERROR "gzip failed")
endif()
# A gzip member without name or extra fields: 10 header bytes, Deflate, 8 trailer bytes.
execute_process(COMMAND sh -c "tail -c +11 plain.gz | head -c -8 > plain.deflate"
                WORKING_DIRECTORY ${WORK})

execute_process(COMMAND ${RAWINFLATE} ${WORK}/plain.deflate ${WORK}/out.txt RESULT_VARIABLE ok)
file(READ ${WORK}/out.txt decoded)
if(NOT ok EQUAL 0 OR NOT decoded STREQUAL text)
  message(FATAL_ERROR "valid stream: exit ${ok}, output differs or missing")
endif()

# Block type 3 is invalid in any position.
execute_process(COMMAND sh -c "printf '\\007\\000' > bad.deflate" WORKING_DIRECTORY ${WORK})
execute_process(COMMAND ${RAWINFLATE} ${WORK}/bad.deflate ${WORK}/bad.txt RESULT_VARIABLE bad
                ERROR_VARIABLE message)
if(bad EQUAL 0 OR NOT message MATCHES "invalid Deflate data")
  message(FATAL_ERROR "invalid stream: exit ${bad}, message '${message}'")
endif()
