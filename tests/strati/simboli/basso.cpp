// The middle library of the symbols check's fixture: it uses fondo, and
// alto through declarations alone, which no include check can see.
#include <cstdio>

int Fondo();
template <class T>
int Modello();
extern int Alto;
namespace alto {
int Finestra(int);
}

int Basso() { return Fondo() + Modello<int>(); }
int Sale() { return Alto + alto::Finestra(2) + std::puts(""); }
