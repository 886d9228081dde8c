// Placeholder asset generator.
int main() { return 0; }
