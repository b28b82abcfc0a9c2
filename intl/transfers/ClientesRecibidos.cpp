#include "intl/transfers/ClientesRecibidos.h"

#include <QComboBox>
#include <QLineEdit>
#include <string_view>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/RecibidosTraspaso.h"
#include "platform/ui/Cuadricula.h"

ClientesRecibidos::Carga ClientesRecibidos::Lea(const VarianteClientes& v, std::int32_t traspaso,
                                                const QString& operacion, const QString& titulo) {
  Carga carga;
  if (traspaso == 0 || operacion.isEmpty()) return carga;
  QString sql = QStringLiteral(
                    "select t.dep_ent, t.suc_ent, t.dep_rec, t.suc_rec, convert(char(10),t.fecha_inclusion,103), "
                    "t.estado, ") +
                QString::fromUtf8(v.columnasCarga) + QStringLiteral("\r\nfrom ") + QString::fromUtf8(v.fuenteCarga) +
                QStringLiteral("\r\nwhere ") + QString::fromUtf8(v.condicionCarga) +
                QStringLiteral("\r\nand d.traspaso=") + QString::number(traspaso) +
                QStringLiteral(" and d.operacion=") + ModUtil::EncierreEnComillas(operacion);
  if (v.porTitulo) sql += QStringLiteral(" and dt.titulo=") + ModUtil::EncierreEnComillas(titulo);
  ModUtil::EjecuteSql(sql);
  if (Funciones_Varias::HayFila()) {
    EncabezadoTraspaso& e = carga.encabezado;
    e.ligado = true;
    e.traspaso = traspaso;
    carga.operacion = operacion;
    carga.titulo = titulo;
    QString* const destinos[] = {&e.depEnt, &e.sucEnt, &e.depRec, &e.sucRec, &e.fecha, &e.estado};
    for (int i = 0; i < 6; ++i) *destinos[i] = Funciones_Varias::DevuelvaColumna(i + 1);
    for (std::size_t i = 0; i < v.cajasCarga.size(); ++i)
      carga.valores << Funciones_Varias::DevuelvaColumna(static_cast<int>(i) + 7);
  }
  ModUtil::CanceleResultados();
  return carga;
}

ClientesRecibidos::ClientesRecibidos(const VarianteClientes& variante, std::int32_t traspaso,
                                     const QString& operacion, const QString& titulo, QWidget* padre)
    : ClientesRecibidos(variante, Lea(variante, traspaso, operacion, titulo), padre) {}

ClientesRecibidos::ClientesRecibidos(const VarianteClientes& variante, Carga carga, QWidget* padre)
    : DetalleTraspaso(carga.encabezado, variante.nombre, variante.titulo, "Clientes",
                      {{"agregar", "Agregar un registro"},
                       {"grabar", "Almacenar la información"},
                       {"buscar", "Iniciar búsqueda"},
                       {"modificar", "Modificar la asignación"},
                       {"vernover", "VER los datos al moverse en la cuadrícula"},
                       {"borrar", "Eliminar esta asignación"},
                       {"salir", "Finalizar"}},
                      variante.columnas, padre),
      variante_(variante),
      valores_(std::move(carga.valores)) {
  pTraspaso = encabezado_.traspaso;
  pOperacion = carga.operacion;
  pTitulo = carga.titulo;
  using enum claCampo::Bandera;
  std::vector<FilaCampo> campos = CamposTraspaso();
  for (FilaCampo& fila : campos) {
    if (fila.Objeto == txTraspaso) {
      fila.banderas = kLlave;
      fila.Orden_arreglo = 4;
    } else if (fila.Objeto != coEstado) {
      fila.banderas &= ~unsigned(kConsultable | kIncluible);
    }
  }
  // After each screen's own fields: the balance, the client's key, code and name, its value.
  const std::int16_t llave = variante.porTitulo ? 7 : 6;
  std::vector<CampoRecibido> propios = variante.campos;
  const std::vector<CampoRecibido> comunes = {
      {"txSaldo", "Saldo", "", "dt.facial-dt.asignado", "N", kSinTabla, 0, "Saldo"},
      {"txCod_cta", nullptr, "d", "cuenta", "C", kLlave, llave, "Código de cuenta cliente"},
      {"txCod_sub", nullptr, "d", "subcuenta", "C", kLlave, llave + 1, "Código de sub-cuenta cliente"},
      {"txCliente", "Código de cliente", "", "d.cuenta+d.subcuenta", "C", kSinTabla | kIncluible | kConsultable, 0,
       "Código de cliente"},
      {"txNombreCliente", "", "", "c.des_cta+c.des_suc", "C", kSinTabla | kConsultable, 0, "Nombre de cliente"},
      {"txFacialAsignado", "Valor facial", "d", "facial", "N", kPropio | kIncluible | kModificable | kConsultable, 3,
       "Valor facial a asignar al cliente"},
      {"txTimestamp", nullptr, "d", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  };
  propios.insert(propios.end(), comunes.begin(), comunes.end());
  for (const CampoRecibido& c : propios) {
    // The amounts are masked boxes: shown with separators, read back as typed without them.
    const bool monto = std::string_view(c.tipo) == "N" && std::string_view(c.control) != "txCod_custodio";
    QLineEdit* caja = monto && c.etiqueta ? CajaMonto(c.control, c.etiqueta)
                                          : DetalleTraspaso::Caja(c.control, c.etiqueta ? c.etiqueta : "", c.etiqueta != nullptr);
    campos.push_back({caja, QString::fromUtf8(c.letra), QString::fromUtf8(c.campo), QString::fromLatin1(c.tipo),
                      c.banderas, static_cast<std::int16_t>(c.orden), QString::fromUtf8(c.descripcion), {},
                      static_cast<std::int16_t>(c.largo)});
  }
  txOperacion = Campo("txOperacion");
  txCod_cta = Campo("txCod_cta");
  txCod_sub = Campo("txCod_sub");
  txCliente = Campo("txCliente");
  txNombreCliente = Campo("txNombreCliente");
  txFacial = Campo("txFacial");
  txAsignado = Campo("txAsignado");
  txSaldo = Campo("txSaldo");
  txFacialAsignado = Campo("txFacialAsignado");
  txTimestamp = Campo("txTimestamp");

  Pantalla.tabla = QString::fromLatin1(variante.tabla);
  Pantalla.Sql_consulta_original = QString::fromLatin1(variante.consulta);
  Pantalla.Sql_fuente = QString::fromLatin1(variante.fuente);
  Pantalla.Sql_condicion_fija = QString::fromLatin1(variante.condicion);
  Pantalla.Sql_orden = QStringLiteral("d.cuenta,d.subcuenta");
  Pantalla.SP_alta = QString::fromLatin1(variante.alta);
  Pantalla.SP_cambio = QString::fromLatin1(variante.cambio);
  Pantalla.SP_baja = QString::fromLatin1(variante.baja);
  if (Funciones_Varias::EsBolsaORegulador()) Cuadricula->FijeColumnaOculta(1, true);
  Inicie(campos);
}

QLineEdit* ClientesRecibidos::Campo(const char* nombre) const {
  return findChild<QLineEdit*>(QString::fromLatin1(nombre));
}

QString ClientesRecibidos::CondicionRecibido() const {
  QString condicion = QStringLiteral("traspaso=") + QString::number(encabezado_.traspaso) +
                      QStringLiteral(" and operacion=") + ModUtil::EncierreEnComillas(pOperacion);
  if (variante_.porTitulo) condicion += QStringLiteral(" and titulo=") + ModUtil::EncierreEnComillas(pTitulo);
  return condicion;
}

// The received amounts are read again on each entry, so a new row starts from what others
// assigned meanwhile.
void ClientesRecibidos::manDefinaValoresFijos(ModoPantalla& modo) {
  if (!encabezado_.ligado) return;
  DetalleTraspaso::manDefinaValoresFijos(modo);
  for (std::size_t i = 0; i < variante_.cajasCarga.size(); ++i)
    Campo(variante_.cajasCarga[i])->setText(valores_.value(static_cast<int>(i)));
  ModUtil::EjecuteSql(QStringLiteral("select facial, asignado from custodia..") + QLatin1String(variante_.montos) +
                      QStringLiteral(" where ") + CondicionRecibido());
  if (Funciones_Varias::HayFila()) {
    Funciones_Varias::FijeTextoControl(txFacial, Funciones_Varias::DevuelvaColumna(1));
    Funciones_Varias::FijeTextoControl(txAsignado, Funciones_Varias::DevuelvaColumna(2));
  }
  ModUtil::CanceleResultados();
  EscribaSaldo(*txFacial, *txAsignado, *txSaldo);
}

void ClientesRecibidos::manCalculeOtrosValores() {
  coEstado->setCurrentIndex(IndiceEstado(txEstado->text()));
  EscribaSaldo(*txFacial, *txAsignado, *txSaldo);
  if (variante_.componeAlCalcular) txCliente->setText(txCod_cta->text() + txCod_sub->text());
  SalgaCliente();
}

void ClientesRecibidos::manLleneCamposVisibles() {
  coEstado->setCurrentIndex(IndiceEstado(txEstado->text()));
  if (!variante_.componeAlCalcular) txCliente->setText(txCod_cta->text() + txCod_sub->text());
  SalgaCliente();
}

bool ClientesRecibidos::BotonPropio(const QString& clave) {
  if (clave != QLatin1String("grabar") || !variante_.unClientePorAcciones) return false;
  if (UnSoloClienteEnAcciones(txTraspaso->text(), variante_.tabla, "cuenta+subcuenta",
                              txCod_cta->text() + txCod_sub->text()))
    Pantalla.Menu(clave);
  return true;
}
