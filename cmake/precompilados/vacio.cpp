// The precompiled headers' own targets compile this file alone.
int main() { return 0; }
