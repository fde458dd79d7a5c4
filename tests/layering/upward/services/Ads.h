#pragma once

// A service reaching up into the shell: the layer check must refuse this tree.
#include "app/views/StartGameView.h"
