// The top library of the symbols check's fixture: it uses basso, and fondo
// below it.
template <class T>
int Modello() {
  return int(sizeof(T));
}
template int Modello<int>();  // weak, as fondo's copy

int Fondo();
int Basso();

int Alto = 2;
namespace alto {
int Finestra(int x) { return x + Basso() + Fondo(); }
}  // namespace alto
