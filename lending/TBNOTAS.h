// "Notas de débito y crédito": the settlement's debit and credit notes of an application date,
// post and printed flag, with the lines of the current note; the marked notes are printed on the
// printer port as pre-printed forms (and then flagged as printed) or shown on screen.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace plataforma {
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class TBNOTAS : public QWidget {
 public:
  enum ColumnaNota { kMarca, kNumero, kPuesto, kFecha, kConsecutivo };
  enum class Destino { Impresora, Pantalla };

  explicit TBNOTAS(QWidget* padre = nullptr);

  // The post of a broker, the server's clock, the printed-flag list and the first fill.
  void Cargue();
  void LleneListas();
  // "Refrescar" and a choice in the printed-flag list: the lists again, for a date that exists.
  void Refresque();
  void Llenagrids();
  void LleneDetalle(int fila);
  void MarqueTodas();
  void Salga();
  void ImprimaNotas(Destino destino);
  // The marked notes' keys as an SQL list, ('12','15'); empty when none is marked.
  QString LlavesMarcadas() const;
  bool EnPantalla() const;

  // The lines of the notes of the source rows read (one row a note line, 11 columns), for the
  // printer (form feeds) or the screen; the printer's lines are what the port receives.
  static QStringList LineasDeNotas(const std::vector<QStringList>& filas, Destino destino);

  QGroupBox* frapue;
  QLineEdit* txtpuesto;
  plataforma::CajaMascara* txtfec_nota;
  QComboBox* cboindimp;
  plataforma::Cuadricula *tabla, *detalle;
  QPushButton *cmdbuscar, *cmdmarca, *cmdimprime, *CmdImpPant, *cmdsalir;
  QPlainTextEdit* Text1;

 private:
  void CambieFila(int anterior, int nueva);
  void MuestrePantalla(bool pantalla);
  bool EscribaEnPuerto(const QByteArray& bytes, QString& error);
  bool FechaCorrecta();

  bool llenando_ = false;  // the fill makes its first row current itself
  int indicadorListado_ = 0;  // the printed-flag item the lists were filled for
};
