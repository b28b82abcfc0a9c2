#include "intl/instructions/MontosDistribucion.h"

#include <QGridLayout>
#include <QLabel>

#include "foundation/ModUtil_FormatosVisuales.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"

namespace montos_distribucion_cpp {

plataforma::CajaMascara* Monto(QWidget* padre, const char* nombre) {
  auto* caja = new plataforma::CajaMascara(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->FijeFormato(ModUtil::Formato(QStringLiteral("#,##0.00")));
  caja->setEnabled(false);
  return caja;
}

ModUtil::NumeroDecimal Valor(const plataforma::CajaMascara* caja) {
  return ModUtil::LeaNumero(caja->Texto()).value_or(ModUtil::NumeroDecimal());
}

}  // namespace montos_distribucion_cpp

MontosDistribucion::MontosDistribucion(QWidget* padre) : QGroupBox(padre) {
  setObjectName(QStringLiteral("frMontos"));
  txFacial = montos_distribucion_cpp::Monto(this, "txFacial");
  txAsignado = montos_distribucion_cpp::Monto(this, "txAsignado");
  txPorAsignar = montos_distribucion_cpp::Monto(this, "txPorAsignar");
  auto* rejilla = new QGridLayout(this);
  int c = 0;
  for (auto [texto, caja] : {std::pair{"Valor facial", txFacial}, std::pair{"Asignado", txAsignado},
                             std::pair{"Por asignar", txPorAsignar}}) {
    rejilla->addWidget(new QLabel(QString::fromUtf8(texto), this), 0, c++);
    rejilla->addWidget(caja, 0, c++);
  }
}

MontosDistribucion::Numero MontosDistribucion::Facial() const { return montos_distribucion_cpp::Valor(txFacial); }
MontosDistribucion::Numero MontosDistribucion::Asignado() const { return montos_distribucion_cpp::Valor(txAsignado); }
MontosDistribucion::Numero MontosDistribucion::PorAsignar() const { return montos_distribucion_cpp::Valor(txPorAsignar); }

void MontosDistribucion::FijeFacial(const Numero& facial) {
  txFacial->FijeTexto(facial.Texto());
  FijeAsignado(Asignado());
}

void MontosDistribucion::FijeAsignado(const Numero& asignado) {
  txAsignado->FijeTexto(asignado.Texto());
  txPorAsignar->FijeTexto((Facial() - asignado).Texto());
}

bool MontosDistribucion::Cuadra(QWidget* lineas) const {
  if (PorAsignar().EsCero()) return true;
  plataforma::MsgBox(QStringLiteral("Suma de Clientes no coincide con valor facial de la instrucción"),
                     plataforma::vbOKOnly, QStringLiteral("Imposible procesar Clientes"));
  lineas->setFocus();
  return false;
}
