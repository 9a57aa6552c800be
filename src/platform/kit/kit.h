#pragma once

// The styled widgets that every layout is built from, so that the game's look changes in one place. Each function adds
// a named child of a sensible size to a parent and answers its parts. Inside a row, column, grid or pop-up that is all
// it takes; anywhere else, place it afterwards. gallery.cpp shows every widget in use.
//
//     const kit::PopUp popUp = kit::AddPopUp(canvas, "Refill", "UI_Refill_Title");
//     kit::AddIcon(popUp.body, "Currency", kit::IconSize::Large, "currency/energy");
//     view.instructionText = &kit::AddParagraph(popUp.body, "Instruction");
//     view.buyButton = &kit::AddButton(popUp.body, "Buy", "UI_Buy", kit::Tone::Green).button;

#include "platform/kit/bubble.h"
#include "platform/kit/buttons.h"
#include "platform/kit/containers.h"
#include "platform/kit/controls.h"
#include "platform/kit/labels.h"
#include "platform/kit/meters.h"
#include "platform/kit/palette.h"
#include "platform/kit/pictures.h"
#include "platform/kit/pop_up.h"
