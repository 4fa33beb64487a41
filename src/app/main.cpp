/*
 * Hands the arguments to runKestrune and returns its result as the exit code.
 */
#include "entrypoint.h"

int main(int argc, char *argv[])
{
    return runKestrune(argc, argv);
}
