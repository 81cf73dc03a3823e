// A program that does nothing: what starting any program costs (bench_lecturasql).
int main() { return 0; }
