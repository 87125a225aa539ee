#include "common/desktop/PictureBox.h"
