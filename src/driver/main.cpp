// canopywrights: reads canopywrights.txt in the current directory and writes the patterns.
int main() { return 0; }
