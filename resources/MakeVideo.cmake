# cmake -DGST_LAUNCH=... -DOUTPUT=.../balle.mp4 -P MakeVideo.cmake
# Encodes a 5-second 320 x 240 H.264 + AAC video of a bouncing ball with a tone. Any failure only
# warns: the build goes on without the video.
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(partial ${OUTPUT}.part)
if(NOT GST_LAUNCH)
  message(WARNING "gst-launch-1.0 not found: the demo presentation has no video")
  return()
endif()
execute_process(
  COMMAND ${GST_LAUNCH} -q -e
    videotestsrc num-buffers=125 pattern=ball background-color=0xff203060 foreground-color=0xffffd040
    ! video/x-raw,width=320,height=240,framerate=25/1
    ! textoverlay text=Scenova\ 3 valignment=bottom font-desc=Sans\ 18
    ! videoconvert ! x264enc speed-preset=veryfast ! h264parse ! mp4mux name=m
    ! filesink location=${partial}
    audiotestsrc num-buffers=215 samplesperbuffer=1024 wave=sine freq=523 volume=0.25
    ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! voaacenc ! aacparse ! m.
  RESULT_VARIABLE result
  OUTPUT_QUIET ERROR_VARIABLE errors
  TIMEOUT 300)
if(result EQUAL 0 AND EXISTS ${partial})
  file(RENAME ${partial} ${OUTPUT})
else()
  file(REMOVE ${partial})
  message(WARNING "the demo video could not be encoded (${result}): ${errors}")
endif()
