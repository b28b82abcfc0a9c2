#include "intl/transfers/EstadoTraspaso.h"

#include <QComboBox>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"

namespace estado_traspaso_cpp {
const QString kEstados = QStringLiteral("INAC");
}  // namespace estado_traspaso_cpp

int IndiceEstado(const QString& letra) { return letra.size() == 1 ? estado_traspaso_cpp::kEstados.indexOf(letra) : -1; }

QString LetraEstado(const QComboBox& estados) {
  const int i = estados.currentIndex();
  return i < 0 ? QString() : estado_traspaso_cpp::kEstados.mid(i, 1);
}

QString DescribaEstado(const QString& letra) {
  if (letra == QLatin1String("I")) return QStringLiteral("Incluído");
  if (letra == QLatin1String("N")) return QStringLiteral("Anulado");
  if (letra == QLatin1String("C")) return QStringLiteral("Cerrado");
  if (letra == QLatin1String("A")) return QStringLiteral("Aceptado");
  return QStringLiteral("??");
}

void LleneEstados(QComboBox& estados) {
  estados.addItems({QStringLiteral("Incluído"), QStringLiteral("aNulado"), QStringLiteral("Aceptado"),
                    QStringLiteral("Cerrado")});
  estados.setCurrentIndex(-1);
}

EncabezadoTraspaso EncabezadoTraspaso::Lea(std::int32_t numero) {
  EncabezadoTraspaso e;
  if (numero == 0) return e;
  ModUtil::EjecuteSql(QStringLiteral("select dep_ent, suc_ent, dep_rec, suc_rec, convert(char(10),fecha_inclusion,103), "
                                     "estado\r\nfrom custodia..INT_TRASPASO_DIRECTO\r\nwhere traspaso=") +
                      QString::number(numero));
  if (!Funciones_Varias::HayFila()) return e;
  e.ligado = true;
  e.traspaso = numero;
  QString* const destinos[] = {&e.depEnt, &e.sucEnt, &e.depRec, &e.sucRec, &e.fecha, &e.estado};
  for (int i = 0; i < 6; ++i) *destinos[i] = Funciones_Varias::DevuelvaColumna(i + 1);
  ModUtil::CanceleResultados();
  return e;
}
