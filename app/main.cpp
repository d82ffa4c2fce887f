/*
 * Process entry point; skyfang::Main's result becomes the exit code.
 */
#include "app/App.hpp"

int main(int argc, char** argv) { return skyfang::Main(argc, argv); }
