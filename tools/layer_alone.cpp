// The program that a layer's library links into on its own: linking it
// proves that the layer needs nothing beyond the layers it names.
int main() { return 0; }
