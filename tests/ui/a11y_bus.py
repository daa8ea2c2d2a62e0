"""The session's accessibility bus turned on, as a screen reader turns it on when it starts:
the bus launcher brings the bus up on demand, and toolkits are told that assistive
technology listens. Shared by the scripts that meet the program over AT-SPI."""

from gi.repository import Gio, GLib


def turn_accessibility_on():
    """Raises GLib.Error where the bus cannot start. IsEnabled is what every at-spi2-core
    keeps; ScreenReaderEnabled, which Qt also reads, is set where the launcher still has it
    (at-spi2-core 2.62 dropped it)."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(interface, method, args, reply):
        return bus.call_sync(
            "org.a11y.Bus",
            "/org/a11y/bus",
            interface,
            method,
            args,
            reply,
            Gio.DBusCallFlags.NONE,
            10000,
            None,
        )

    call("org.a11y.Bus", "GetAddress", None, GLib.VariantType("(s)"))
    xml = call(
        "org.freedesktop.DBus.Introspectable", "Introspect", None, GLib.VariantType("(s)")
    ).unpack()[0]
    status = Gio.DBusNodeInfo.new_for_xml(xml).lookup_interface("org.a11y.Status")
    flags = [p.name for p in status.properties] if status else []
    for flag in ("IsEnabled", "ScreenReaderEnabled"):
        if flag in flags:
            call(
                "org.freedesktop.DBus.Properties",
                "Set",
                GLib.Variant("(ssv)", ("org.a11y.Status", flag, GLib.Variant("b", True))),
                None,
            )
