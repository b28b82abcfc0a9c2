#include "picklists/CICDACCI.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/claTiposDePersona.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"

namespace cicdacci_cpp {

const DisenoConsulta kDiseno{
    "CICDACCI",
    "Consulta a la tabla de accionistas",
    "a.num_acc,a.nom_acc,a.num_ced",
    "marbo..CACCIONI a",
    "",
    "",
    "a.nom_acc",
    {"Número de accionista", "Nombre accionista", "Número de documento"},
    {
        {"txNum_acc", "num_acc", "", "Código de accionista"},
        {"txNom_acc", "nom_acc", "", "Nombre del accionista"},
        {"txTip_per", "tip_per", "", "Tipo de persona"},
        {"txNum_ced", "num_ced", "", "Número documento identificación"}},
    true};

const QString kSignosBusqueda = QStringLiteral(">%_~<");
constexpr int kLargoTipo = 3;

}  // namespace cicdacci_cpp

CICDACCI::CICDACCI(QWidget* padre) : FormaCodigos(cicdacci_cpp::kDiseno, padre) {
  Cuadricula()->FijeTituloColumna(0, QStringLiteral("Número de"), QStringLiteral("accionista"));
  Cuadricula()->FijeTituloColumna(2, QStringLiteral("Número de"), QStringLiteral("documento"));

  // The combo stands where the type's box would: the box is only what the engine reads.
  QLineEdit* tipo = Caja("txTip_per");
  int fila = 0, columna = 0, filas = 0, columnas = 0;
  Rejilla()->getItemPosition(Rejilla()->indexOf(tipo), &fila, &columna, &filas, &columnas);
  tipo->hide();
  coTip_per = new QComboBox(this);
  coTip_per->setObjectName(QStringLiteral("coTip_per"));
  coTip_per->setEditable(true);
  Rejilla()->addWidget(coTip_per, fila, columna);
  plataforma::InstaleSalida(coTip_per, [this] { CopieTipo(); });

  txEmisor = new QLineEdit(this);
  txEmisor->setObjectName(QStringLiteral("txEmisor"));
  txEmisor->setReadOnly(true);
  const int ultima = Rejilla()->rowCount();
  Rejilla()->addWidget(new QLabel(QStringLiteral("Emisor"), this), ultima, 0);
  Rejilla()->addWidget(txEmisor, ultima, 1);
}

void CICDACCI::AjusteConsulta() {
  coTip_per->clear();
  const claTiposDePersona tipos;
  for (std::int16_t i = 1; i <= tipos.CantidadCodigos(); ++i)
    coTip_per->addItem(tipos.llave(i) + QStringLiteral(" - ") + tipos.descripcion(i));
  coTip_per->setCurrentIndex(-1);

  if (Funciones_Varias::EsVacio(pEmisor)) return;
  fConsulta.Sql_join = QStringLiteral("exists (select 1 from marbo..CACCIEMI e where e.nem_emi=") +
                       ModUtil::EncierreEnComillas(pEmisor) +
                       QStringLiteral(" and e.num_acc=a.num_acc)");
  txEmisor->setText(pEmisor);
}

void CICDACCI::AlMostrar() { Caja("txNum_acc")->setText(pNum_acc.Texto()); }

void CICDACCI::CopieTipo() {
  const QString texto = coTip_per->currentText();
  Caja("txTip_per")->setText(Funciones_Varias::ContieneAlguno(texto, cicdacci_cpp::kSignosBusqueda)
                                 ? texto
                                 : texto.left(cicdacci_cpp::kLargoTipo));
}

void CICDACCI::Boton(const QString& clave) {
  // Cleaning also empties the combo, or its text would come back at the next search.
  if (clave.toLower() == QLatin1String("limpiar")) coTip_per->setCurrentIndex(-1);
  CopieTipo();
  fConsulta.Menu(clave);
}

void CICDACCI::conDevuelvaValores() { Devuelva(0, pNum_acc); }
