#pragma once

// Registers and releases the compiled-in pictures under ":/img/".
namespace resources {

void registerImages();
void releaseImages();

} // namespace resources
