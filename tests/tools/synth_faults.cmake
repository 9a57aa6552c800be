# A bad recipe must stop the build, naming its file and field. Run with -DSYNTH=program -DWORK=folder.
function(expect_fault recipe message)
    file(WRITE ${WORK}/bad.json "${recipe}")
    execute_process(COMMAND ${SYNTH} ${WORK}/bad.json ${WORK}/bad RESULT_VARIABLE status ERROR_VARIABLE said)
    string(FIND "${said}" "bad.json: error: ${message}" found)
    if(NOT status EQUAL 1 OR found EQUAL -1)
        message(SEND_ERROR "${recipe} gave ${status}: ${said}")
    endif()
endfunction()

expect_fault([[{"layers": []}]] "layers:")
expect_fault([[{"loudness": "loud"}]] "loudness: has the wrong type")
expect_fault([[{"layers": [{"wave": "square", "notes": "A4"}]}]] "layers[0].wave:")
expect_fault([[{"layers": [{"wave": "sine", "notes": "H4"}]}]] "layers[0].notes: \"H4\"")
expect_fault([[{"layers": [{"wave": "sine", "notes": "A4", "attack": 0}]}]] "layers[0].attack:")
expect_fault([[{"layers": [{"wave": "sine", "notes": "A4", "decai": 1}]}]] "layers[0].decai:")
expect_fault([[{"loopBeats": 4, "layers": [{"wave": "sine", "notes": "A4 . .", "step": 1}]}]] "layers[0].notes: do not")
# A lone blip in a long loop has peaks far above its average.
expect_fault([[{"loudness": -10, "loopBeats": 8, "layers": [{"wave": "sine", "notes": "A4 . . . . . . .", "step": 1}]}]]
    "loudness: -10 would clip; this sound takes at most")
