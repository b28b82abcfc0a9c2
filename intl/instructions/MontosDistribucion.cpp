#include "intl/instructions/MontosDistribucion.h"

#include <QGridLayout>
#include <QLabel>

#include "foundation/ModUtil_FormatosVisuales.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"

namespace {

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

}  // namespace

MontosDistribucion::MontosDistribucion(QWidget* padre) : QGroupBox(padre) {
  setObjectName(QStringLiteral("frMontos"));
  txFacial = Monto(this, "txFacial");
  txAsignado = Monto(this, "txAsignado");
  txPorAsignar = Monto(this, "txPorAsignar");
  auto* rejilla = new QGridLayout(this);
  int c = 0;
  for (auto [texto, caja] : {std::pair{"Valor facial", txFacial}, std::pair{"Asignado", txAsignado},
                             std::pair{"Por asignar", txPorAsignar}}) {
    rejilla->addWidget(new QLabel(QString::fromUtf8(texto), this), 0, c++);
    rejilla->addWidget(caja, 0, c++);
  }
}

MontosDistribucion::Numero MontosDistribucion::Facial() const { return Valor(txFacial); }
MontosDistribucion::Numero MontosDistribucion::Asignado() const { return Valor(txAsignado); }
MontosDistribucion::Numero MontosDistribucion::PorAsignar() const { return Valor(txPorAsignar); }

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
