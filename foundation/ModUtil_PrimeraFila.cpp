#include "foundation/ModUtil_PrimeraFila.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"

namespace ModUtil {

std::optional<QStringList> LeaPrimeraFila(const QString& sql, int columnas) {
  EjecuteSql(sql);
  std::optional<QStringList> fila;
  if (Funciones_Varias::HayFila()) {
    fila.emplace();
    for (int i = 1; i <= columnas; ++i) fila->append(Funciones_Varias::DevuelvaColumna(i));
  }
  CanceleResultados();
  return fila;
}

QString LeaValor(const QString& sql, bool& encontrado) {
  const std::optional<QStringList> fila = LeaPrimeraFila(sql);
  encontrado = fila.has_value();
  return fila ? fila->front() : QString();
}

std::vector<QStringList> LeaFilas(const QString& sql, int columnas) {
  EjecuteSql(sql);
  std::vector<QStringList> filas;
  while (Funciones_Varias::HayFila()) {
    QStringList& fila = filas.emplace_back();
    for (int i = 1; i <= columnas; ++i) fila.append(Funciones_Varias::DevuelvaColumna(i));
  }
  CanceleResultados();
  return filas;
}

}  // namespace ModUtil
