/* Starts a program under X and reports what a user would feel of it: milliseconds from launch until
 * its window is mapped and until the window first shows something (a probe pixel is not black), then,
 * measured on the still first screen, the CPU share and wake-ups per second over an interval, the peak
 * resident memory (VmHWM) and the number of threads.
 *
 * usage: startwatch [-i idle_from_s] [-d idle_for_s] program [args...]
 * prints: map_ms first_frame_ms cpu_percent wakeups_per_s vmhwm_kib threads
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int ignoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static double cpuTicks(pid_t pid) {
    char path[64], buf[4096];
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    char* p = strrchr(buf, ')');
    unsigned long ut = 0, st = 0;
    /* fields after the name: state(3) ... utime(14) stime(15) */
    if (p && sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &ut, &st) == 2)
        return (double)(ut + st);
    return 0;
}

/* Context switches of every thread: each one a wake-up of a sleeping thread, or a preemption. */
static long switches(pid_t pid) {
    char path[320], line[256];
    snprintf(path, sizeof path, "/proc/%d/task", pid);
    DIR* dir = opendir(path);
    if (!dir)
        return 0;
    long total = 0;
    struct dirent* e;
    while ((e = readdir(dir))) {
        if (e->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "/proc/%d/task/%s/status", pid, e->d_name);
        FILE* f = fopen(path, "r");
        if (!f)
            continue;
        while (fgets(line, sizeof line, f)) {
            long v;
            if (sscanf(line, "voluntary_ctxt_switches: %ld", &v) == 1)
                total += v;
        }
        fclose(f);
    }
    closedir(dir);
    return total;
}

static long statusField(pid_t pid, const char* name) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    long v = -1;
    size_t len = strlen(name);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, name, len) == 0 && line[len] == ':') {
            v = atol(line + len + 1);
            break;
        }
    }
    fclose(f);
    return v;
}

static void sleepUntil(double t) {
    double left = t - nowMs();
    if (left > 0)
        usleep((useconds_t)(left * 1000));
}

int main(int argc, char** argv) {
    double idleFrom = 4, idleFor = 10;
    int opt;
    while ((opt = getopt(argc, argv, "+i:d:")) != -1) {
        if (opt == 'i')
            idleFrom = atof(optarg);
        else if (opt == 'd')
            idleFor = atof(optarg);
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: startwatch [-i idle_from_s] [-d idle_for_s] program [args...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "startwatch: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    double start = nowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[optind], argv + optind);
        _exit(127);
    }

    Window win = 0;
    double mapped = -1, shown = -1;
    int fd = ConnectionNumber(dpy);
    while (!win && nowMs() - start < 10000) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !win) {
                win = ev.xmap.window;
                mapped = nowMs() - start;
            }
        }
        if (win)
            break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval tv = {0, 1000};
        select(fd + 1, &set, NULL, NULL, &tv);
    }
    if (win) {
        /* The window shows its first frame when a probe pixel is no longer black, the colour of a new
         * window without a background. */
        XWindowAttributes wa;
        XGetWindowAttributes(dpy, win, &wa);
        int px[3] = {wa.width / 2, wa.width / 4, wa.width * 3 / 4};
        int py[3] = {wa.height / 2, wa.height / 4, wa.height * 3 / 4};
        while (shown < 0 && nowMs() - start < 10000) {
            /* A program may re-create its window (SDL does for OpenGL): follow the newest one. */
            while (XPending(dpy)) {
                XEvent ev;
                XNextEvent(dpy, &ev);
                if (ev.type == MapNotify && ev.xmap.window != win) {
                    win = ev.xmap.window;
                    XGetWindowAttributes(dpy, win, &wa);
                }
            }
            for (int i = 0; i < 3; ++i) {
                XImage* img = XGetImage(dpy, win, px[i], py[i], 1, 1, AllPlanes, ZPixmap);
                if (!img)
                    continue;
                unsigned long p = XGetPixel(img, 0, 0);
                XDestroyImage(img);
                if ((p & 0xFFFFFF) != 0 && shown < 0)
                    shown = nowMs() - start;
            }
            usleep(1000);
        }
    }

    sleepUntil(start + idleFrom * 1000);
    double t0 = cpuTicks(child);
    long s0 = switches(child);
    sleepUntil(start + (idleFrom + idleFor) * 1000);
    double t1 = cpuTicks(child);
    long s1 = switches(child);
    long hwm = statusField(child, "VmHWM");
    long threads = statusField(child, "Threads");
    double cpu = (t1 - t0) / sysconf(_SC_CLK_TCK) / idleFor * 100.0;
    double wakeups = (s1 - s0) / idleFor;

    kill(child, SIGTERM);
    usleep(200000);
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    printf("%.0f %.0f %.2f %.0f %ld %ld\n", mapped, shown, cpu, wakeups, hwm, threads);
    XCloseDisplay(dpy);
    return 0;
}
