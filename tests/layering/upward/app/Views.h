#pragma once

#include "services/Ads.h"
