// The bottom library of the symbols check's fixture.
template <class T>
int Modello() {
  return int(sizeof(T));
}
template int Modello<int>();  // weak, as alto's copy

int Fondo() { return 1; }
