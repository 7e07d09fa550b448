// main.cpp: program entry (placeholder until the runner lands).
int main() { return 0; }
