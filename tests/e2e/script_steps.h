// The end-to-end tests' script pieces, now among what every test shares.
#pragma once

#include "support/platform/test_support.h"
