/*
 * Copies a field into a material's property on each update.
 */
#include "framework/utilities/motion/Mat_Float.h"

#include "engine/graphics/Material.h"

void Mat_Float::Update() {
    if (mat) mat->SetFloat("_DissloveVluve", Disslove);
}
