// The report viewer: report code writes fixed-width lines one at a time into the box `Linea`
// and the viewer cuts them into pages the user pages through. Pages are kept as plain texts
// and only the page shown is put on screen, so a long report fills quickly.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CEREPORT : public QDialog {
  Q_OBJECT
 public:
  explicit CEREPORT(QWidget* padre = nullptr);

  // The program's one viewer: loaded by a report run, unloaded when the user closes it.
  static CEREPORT& Cargue();
  static CEREPORT* Cargado();
  static void Descargue();

  QLineEdit* Linea;
  QPlainTextEdit* Texto;  // the page shown
  QLabel* Control;
  QLineEdit* PagIrA;
  QPushButton* IrA;
  QPushButton* Inicio;
  QPushButton* Atras;
  QPushButton* Avanza;
  QPushButton* Final;

  // Appends one line, as writing it into `Linea` does, without the round trip through the box.
  void AgregueLinea(QStringView linea);
  void cambia_fuente();
  void FijeLetra(const QFont& letra);

  int CantidadPaginas() const { return static_cast<int>(paginas_.size()); }
  int PaginaMostrada() const { return mostrada_; }
  const QString& TextoPagina(int pagina) const { return paginas_[pagina].texto; }
  int LineasPagina(int pagina) const { return paginas_[pagina].lineas; }

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  struct Pagina {
    QString texto;
    int lineas = 0;
  };
  void ConstruyaControles();
  void CambioLinea(const QString& texto);
  void MuestrePagina(int pagina);
  void ActualiceControl();
  void IrAPagina();
  void AvanceZoom();
  void EnsancheParaLasLineas();

  std::vector<Pagina> paginas_;
  QString lineaMasLarga_;  // the report's widest line, which the viewer opens wide enough to show
  int mostrada_ = 0;
  int zoom_ = 0;  // 0: the report font; 1 to 5: the steps of the cycle
  int tamanoBase_ = 7;
};
