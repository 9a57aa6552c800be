# The target `sounds` turns each recipe in content/sound into WAV files below QUENVALD_SOUND_DIR.
set(QUENVALD_SOUND_DIR ${PROJECT_BINARY_DIR}/sound)

# The synthesiser links none of the game, so that a change to the game remakes no sound. Every build waits for it,
# so it is optimised and free of sanitizers in every preset.
file(GLOB synth_sources CONFIGURE_DEPENDS tools/synth/*.cpp)
add_executable(synth ${synth_sources})
target_include_directories(synth PRIVATE src tools)
target_link_libraries(synth PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(synth PRIVATE -fno-sanitize=all)

block()
    set(recipe_dir ${PROJECT_SOURCE_DIR}/content/sound)
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${recipe_dir} ${recipe_dir}/*.json)
    foreach(recipe IN LISTS recipes)
        string(REGEX REPLACE "\\.json$" "" name ${recipe})
        add_custom_command(
            OUTPUT ${QUENVALD_SOUND_DIR}/${name}.wav
            COMMAND synth ${recipe_dir}/${recipe} ${QUENVALD_SOUND_DIR}/${name}
            DEPENDS synth ${recipe_dir}/${recipe}
            COMMENT "Synthesising ${name}"
            VERBATIM)
        list(APPEND sound_files ${QUENVALD_SOUND_DIR}/${name}.wav)
    endforeach()
    add_custom_target(sounds DEPENDS ${sound_files})

    # A sound whose recipe is gone would still pass for existing.
    file(GLOB_RECURSE made_files RELATIVE ${QUENVALD_SOUND_DIR} ${QUENVALD_SOUND_DIR}/*.wav)
    foreach(made IN LISTS made_files)
        string(REGEX REPLACE "(\\.[0-9]+)?\\.wav$" ".json" recipe ${made})
        if(NOT recipe IN_LIST recipes)
            file(REMOVE ${QUENVALD_SOUND_DIR}/${made})
        endif()
    endforeach()
endblock()
