#pragma once

// A private X server for a test (Xvfb on a free display), with a window manager (openbox) on demand, and what a test
// reads of its windows through a connection of its own.
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// The bound of every wait on the X server, the window manager and the programs on it. It only ends a hung run: a
// loaded machine takes many times longer than a quiet one, and a test waits for the state, never for a time.
constexpr int HungRunMs = 120000;

class XServer
{
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        stop(m_windowManager);
        stop(m_server);
    }

    // Starts the server; false (with why) when it cannot.
    bool start(QString& why)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why = QStringLiteral("Xvfb is missing (scripts/setup installs it)");
            return false;
        }
        // The server writes its display number on standard output once it takes connections.
        m_server.start(xvfb,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24") });
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (m_server.state() != QProcess::NotRunning && !out.contains('\n') && waited.elapsed() < HungRunMs) {
            m_server.waitForReadyRead(200);
            out += m_server.readAllStandardOutput();
        }
        if (!out.contains('\n')) {
            why = QStringLiteral("Xvfb gave no display");
            return false;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
        m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection)) {
            why = QStringLiteral("no connection to ") + m_display;
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        return true;
    }

    // Starts openbox and waits until it has taken the screen; false (with why) when it does not.
    bool startWindowManager(QString& why)
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) {
            why = QStringLiteral("openbox is missing (scripts/setup installs it)");
            return false;
        }
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.start(openbox, { QStringLiteral("--sm-disable") });
        QElapsedTimer waited;
        waited.start();
        while (!windowManagerRuns() && waited.elapsed() < HungRunMs)
            m_windowManager.waitForFinished(50);
        if (!windowManagerRuns()) {
            why = QStringLiteral("openbox did not take the screen");
            return false;
        }
        return true;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    QString display() const { return m_display; }

    // The windows in the order they are stacked, bottom first: the window manager's list of the windows it manages
    // when one runs, else the top-level windows themselves.
    std::vector<xcb_window_t> stacking() const
    {
        std::vector<xcb_window_t> order;
        if (m_windowManager.state() == QProcess::Running) {
            const Reply<xcb_get_property_reply_t> list(
                xcb_get_property_reply(m_connection,
                    xcb_get_property(
                        m_connection, 0, m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024),
                    nullptr),
                &std::free);
            if (list && list->type == XCB_ATOM_WINDOW) {
                const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
                order.assign(ids, ids + xcb_get_property_value_length(list.get()) / 4);
            }
            return order;
        }
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr), &std::free);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            order.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
        return order;
    }

    // Whether the window is on screen (mapped, and so is every window it stands in).
    bool viewable(xcb_window_t window) const
    {
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Where the window's top left corner stands on the screen.
    std::pair<int, int> origin(xcb_window_t window) const
    {
        const Reply<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(
                m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr),
            &std::free);
        return at ? std::pair<int, int>(at->dst_x, at->dst_y) : std::pair<int, int>(-1, -1);
    }

    // What the window shows on the screen now (32-bit pixels; a null image when it cannot be read).
    QImage image(xcb_window_t window) const
    {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr), &std::free);
        if (!geometry || geometry->depth != 24)
            return {};
        const Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(m_connection,
                                                     xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                         0, geometry->width, geometry->height, ~0u),
                                                     nullptr),
            &std::free);
        if (!reply || xcb_get_image_data_length(reply.get()) < geometry->width * geometry->height * 4)
            return {};
        return QImage(xcb_get_image_data(reply.get()), geometry->width, geometry->height, QImage::Format_RGB32).copy();
    }

    // A real click of the left button at a point of the screen, as the learner's mouse makes it (xdotool, through
    // the server's test extension): the window manager sees it as it sees the learner's. False when xdotool fails.
    bool click(int x, int y) const
    {
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment());
        xdotool.start(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                QStringLiteral("1") });
        return xdotool.waitForFinished(HungRunMs) && xdotool.exitStatus() == QProcess::NormalExit
            && xdotool.exitCode() == 0;
    }

private:
    template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

    xcb_atom_t atom(const char* name) const
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_window_t windowProperty(xcb_window_t on, const char* name) const
    {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, on, atom(name), XCB_ATOM_WINDOW, 0, 1), nullptr),
            &std::free);
        if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }

    // A window manager that follows the desktop conventions names a check window that names itself.
    bool windowManagerRuns() const
    {
        const xcb_window_t check = windowProperty(m_root, "_NET_SUPPORTING_WM_CHECK");
        return check != XCB_WINDOW_NONE && windowProperty(check, "_NET_SUPPORTING_WM_CHECK") == check;
    }

    static void stop(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};
