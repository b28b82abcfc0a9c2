#include "local/movements/CENTRECE.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/CartaEntrega.h"
#include "local/movements/EntidadInforme.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using ControlesCaptura::Boton;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;

namespace centrece_cpp {

QString Doce(const QString& numero) { return numero.rightJustified(12, QLatin1Char('0')); }

}  // namespace centrece_cpp

CENTRECE::CENTRECE(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CENTRECE"));
  setWindowTitle(QStringLiteral("Títulos por Entregar a la Central"));
  auto* g = new QGridLayout(this);
  Entidad = new EntidadInforme(QStringLiteral("Quadris Sentoria"), true, this);
  g->addWidget(Entidad, 0, 0, 1, 2);
  QGroupBox* moneda = Marco(this, "Frame3D4", "<Moneda>");
  Colones = Opcion(moneda, "Colones", "Colones");
  dolares = Opcion(moneda, "dolares", "Dólares");
  Monedas = Opcion(moneda, "Monedas", "Ambos", true);
  QGroupBox* mercado = Marco(this, "Frame1", "<Mercado>");
  MP = Opcion(mercado, "MP", "M.P.");
  MS = Opcion(mercado, "MS", "M.S.");
  AMBOS = Opcion(mercado, "AMBOS", "Ambos", true);
  QGroupBox* destino = Marco(this, "Frame3D5", "<Destino>");
  Marbo = Opcion(destino, "Marbo", "QVD");
  Comprador = Opcion(destino, "Comprador", "Comprador");
  Vendedor = Opcion(destino, "Vendedor", "Vendedor");
  Todos = Opcion(destino, "Todos", "Todos", true);
  QGroupBox* impresion = Marco(this, "Frame3D6", "<Impresión>");
  Impresos = Opcion(impresion, "Impresos", "Impresos");
  NoImpresos = Opcion(impresion, "NoImpresos", "No Impresos");
  AMBAS = Opcion(impresion, "AMBAS", "Ambos", true);
  g->addWidget(moneda, 1, 0), g->addWidget(mercado, 1, 1), g->addWidget(destino, 2, 0), g->addWidget(impresion, 2, 1);
  auto* botones = new QHBoxLayout;
  cmdimprime = Boton(this, "cmdimprime", "imprimir", "Imprimir la carta");
  cmdvisualizar = Boton(this, "cmdvisualizar", "visualizar", "Ver la carta en pantalla");
  CmdSalir = Boton(this, "CmdSalir", "salir", "Salir");
  botones->addWidget(cmdimprime), botones->addWidget(cmdvisualizar), botones->addWidget(CmdSalir);
  g->addLayout(botones, 3, 0, 1, 2);
  for (QRadioButton* o : {MP, MS, AMBOS})
    connect(o, &QRadioButton::clicked, this, [] { CERUTINA::EnvieTeclas(QStringLiteral("{TAB}")); });
  connect(cmdimprime, &QPushButton::clicked, this, [this] { GenereCarta(QStringLiteral("IMPRESORA")); });
  connect(cmdvisualizar, &QPushButton::clicked, this, [this] { GenereCarta(QStringLiteral("PANTALLA")); });
  connect(CmdSalir, &QPushButton::clicked, this, &QDialog::close);
  LeaHoraServidor();
  Entidad->AjusteTipoEmpresa();
}

void CENTRECE::LeaHoraServidor() {
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103),convert(char(8),getdate(),8)"));
  if (Funciones_Varias::HayFila()) {
    const QString fecha = Funciones_Varias::DevuelvaColumna(1), hora = Funciones_Varias::DevuelvaColumna(2);
    gFechaServidor = fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.left(2);
    gHoraServidor = QString(hora).remove(QLatin1Char(':'));
  }
  ModUtil::CanceleResultados();
}

QString CENTRECE::Sentencia() const {
  const QString moneda = Colones->isChecked() ? QStringLiteral("'01',")
                         : dolares->isChecked() ? QStringLiteral("'02',")
                                                : QStringLiteral("null,");
  return QStringLiteral("execute marbo..sp_Entregas_TRUSK ") + moneda + ModUtil::EncierreEnComillas(Entidad->dep_emi->text()) +
         QLatin1Char(',') + ModUtil::EncierreEnComillas(Entidad->Sucursal->text());
}

void CENTRECE::GenereCarta(const QString& destino) {
  if (!Entidad->RevisaCodigo()) return;
  gDestino = destino;
  const bool impresora = destino == QLatin1String("IMPRESORA");
  OpcionesCarta opciones;
  opciones.porDepositante = !Entidad->PorEmisor();
  opciones.secundario = MS->isChecked();
  opciones.descriptor = gDescriptorLiquidacion;
  opciones.guardeImpresos = impresora;
  CartaEntrega carta(opciones);
  const auto [escrita, bien] = GenereCartaEntrega(destino, opciones, Sentencia(), carta);
  if (!escrita) return;
  if (bien && impresora && !Impresos->isChecked() && carta.HuboEncabezado()) Marque(carta.Impresos());
}

// Exactly the rows the letter printed, and only those not printed in it yet.
bool CENTRECE::Marque(const std::vector<LlaveTitulo>& impresos) {
  QStringList sentencias;
  for (const LlaveTitulo& t : impresos)
    sentencias << QStringLiteral("update marbo..CETITULO set ind_imp = '2' where num_ope = ") +
                      ModUtil::EncierreEnComillas(centrece_cpp::Doce(t.operacion)) + QStringLiteral(" and num_tit = ") +
                      ModUtil::EncierreEnComillas(centrece_cpp::Doce(t.titulo)) + QStringLiteral(" and num_amo = ") +
                      ModUtil::EncierreEnComillas(centrece_cpp::Doce(t.amortizacion)) + QStringLiteral(" and num_cup = ") +
                      ModUtil::EncierreEnComillas(centrece_cpp::Doce(t.cupon)) + QStringLiteral(" and charindex(ind_imp, '01') > 0");
  return ModUtil::EjecuteTodoONada(sentencias).confirmado;
}
