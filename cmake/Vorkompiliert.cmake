# Precompiled headers. Every source of the window and of its tests parses the same Qt headers,
# every test of the core GoogleTest's: in the sanitizer build that is two to four seconds of each
# file's compile, so each set is compiled once into a header that the files load instead.
# The same in every build (the release build too), so that no build sees a header another lacks.

# The Qt classes that the window and its tests include most; others each file includes itself.
set(GRAPHEN_QT_KOEPFE
  <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QClipboard> <QComboBox> <QDialog> <QDir>
  <QFile> <QFileDialog> <QFont> <QFontMetricsF> <QFormLayout> <QGraphicsItem> <QGraphicsScene>
  <QGraphicsSimpleTextItem> <QGroupBox> <QHBoxLayout> <QHeaderView> <QImage> <QInputDialog> <QLabel>
  <QLineEdit> <QMenu> <QMenuBar> <QMessageBox> <QMouseEvent> <QObject> <QPainter> <QPlainTextEdit>
  <QPointF> <QPointer> <QProcess> <QPushButton> <QScreen> <QSpinBox> <QString> <QStringList>
  <QTableWidget> <QTemporaryDir> <QTextCursor> <QTimer> <QToolButton> <QUndoStack> <QVBoxLayout>
  <functional> <memory> <string> <vector>)

# A target of its own that only compiles the headers KOEPFE with the options of LINKS, for the
# test programs with those options to share: `target_precompile_headers(ziel REUSE_FROM name)`.
# GCC loads a precompiled header only where the options that shape it match (the sanitizers, the
# language, -fPIC); elsewhere it reads the same headers as text, slower but alike. CMake adds
# -Winvalid-pch, so in the test build, where warnings are errors, a program that does not fit fails.
function(graphen_vorkompiliert name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "KOEPFE;LINKS")
  set(leer ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${leer})
    file(WRITE ${leer} "// Only the precompiled header of this target is used.\n")
  endif()
  add_library(${name} OBJECT ${leer})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_precompile_headers(${name} PRIVATE ${arg_KOEPFE})
endfunction()
